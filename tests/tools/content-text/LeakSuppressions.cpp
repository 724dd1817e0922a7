// fontconfig keeps its per-thread caches to the end of the process; they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
