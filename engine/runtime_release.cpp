// The library carries its own copy of the C++ runtime (linked statically, so
// that nothing of the host's runtime reaches the engine). On loading, that
// copy reserves an emergency pool for exceptions (about 72 KB) and never gives
// it back; a host loads and unloads the engine for every run, so every run
// would keep one pool. The runtime's release hook (the one valgrind calls at
// exit) returns it when the library is unloaded.

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

// Made before every other static object of the library and so destroyed after
// them all: nothing of the engine throws once the pool is gone.
struct RuntimeRelease {
    RuntimeRelease() = default;
    RuntimeRelease(const RuntimeRelease&) = delete;
    RuntimeRelease& operator=(const RuntimeRelease&) = delete;
    ~RuntimeRelease() { __gnu_cxx::__freeres(); }
};

[[gnu::init_priority(101)]] const RuntimeRelease kReleaseOnUnload;

}  // namespace
