namespace client { int CoreVersion() { return 1; } }
