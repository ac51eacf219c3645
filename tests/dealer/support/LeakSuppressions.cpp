// The system's font library keeps caches that the leak checker of the sanitizer build reports
// once Qt has drawn text (and more so with a fallback font for Chinese). Those are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
