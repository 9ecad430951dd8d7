// Scaffolding until the editor window lands.
