#pragma once
// frmDisplay: the Information window listing tarnwick.txt.

#include <QDialog>
#include <string>
#include <vector>

namespace tw {

class DisplayDialog : public QDialog {
    Q_OBJECT
public:
    DisplayDialog(const std::vector<std::string>& lines, QWidget* parent = nullptr);
};

}  // namespace tw
