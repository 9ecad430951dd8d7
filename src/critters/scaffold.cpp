// Scaffolding until the subsystem's sources land.
