namespace engine { int Version() { return 1; } }
