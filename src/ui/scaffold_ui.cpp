// Scaffolding until the window sources land.
