// The board's request routing: any bytes as a request from a phone. The request line's target
// is split as the HTTP server splits it and routed; only the three paths behind the code are
// anything, and a board without a code routes nothing.

#include <cstdlib>
#include <string>
#include <string_view>

#include "desk/board.h"
#include "fuzz_support.h"

namespace {

constexpr std::string_view kCode = "abcdefghijkmnpqr";

// The path of the request line "METHOD TARGET VERSION": the target up to its query.
std::string_view RequestPath(std::string_view request) {
    const std::string_view line = request.substr(0, request.find_first_of("\r\n"));
    const size_t first = line.find(' ');
    if (first == std::string_view::npos) return {};
    std::string_view target = line.substr(first + 1);
    target = target.substr(0, target.find(' '));
    return target.substr(0, target.find_first_of("?#"));
}

void Check(std::string_view path) {
    const std::string base = "/board/" + std::string(kCode);
    const tw::BoardPath route = tw::RouteBoard(path, kCode);
    const tw::BoardPath expected = path == base              ? tw::BoardPath::Page
                                   : path == base + "/state" ? tw::BoardPath::State
                                   : path == base + "/live"  ? tw::BoardPath::Live
                                                             : tw::BoardPath::None;
    if (route != expected) std::abort();
    if (tw::RouteBoard(path, "") != tw::BoardPath::None) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view request = tw::fuzz::Text(data, size);
    Check(RequestPath(request));
    Check(request);
    return 0;
}
