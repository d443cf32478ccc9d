// In a build with AddressSanitizer, the leak checker leaves alone what the system's libraries
// keep for the life of the process: the D-Bus connection state the X11 platform plugin opens is
// never freed by that library. Our own allocations are all still checked, and a run whose only
// leaks are these prints nothing.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
