// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/canberra_sound.h"

#include <canberra.h>
#include <dlfcn.h>

#include <cstdint>

namespace {

// The library's entry points, found once; null members where it is missing.
struct Canberra {
    int (*create)(ca_context**);
    int (*setDriver)(ca_context*, const char*);
    int (*changeProps)(ca_context*, ...);
    int (*open)(ca_context*);
    int (*play)(ca_context*, std::uint32_t, ...);
    int (*destroy)(ca_context*);

    bool Loaded() const { return create && setDriver && changeProps && open && play && destroy; }
};

template <typename Function>
void Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
}

// Loaded for the life of the program: its threads may outlive any context.
const Canberra& Library() {
    static const Canberra library = [] {
        Canberra found{};
        void* handle = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) return found;
        Find(handle, "ca_context_create", found.create);
        Find(handle, "ca_context_set_driver", found.setDriver);
        Find(handle, "ca_context_change_props", found.changeProps);
        Find(handle, "ca_context_open", found.open);
        Find(handle, "ca_context_play", found.play);
        Find(handle, "ca_context_destroy", found.destroy);
        return found;
    }();
    return library;
}

}  // namespace

CanberraSound::~CanberraSound() { Close(); }

bool CanberraSound::Open() {
    Close();
    const Canberra& ca = Library();
    if (!ca.Loaded() || ca.create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return false;
    }
    // Only the sound server: its absence is then a quiet failure, where
    // a fallback to the sound card would print errors and fight the server.
    if (ca.setDriver(context_, "pulse") != CA_SUCCESS ||
        ca.changeProps(context_, CA_PROP_APPLICATION_NAME, "Tarnib", CA_PROP_APPLICATION_ID,
                       "io.github.tarnib.Tarnib", nullptr) != CA_SUCCESS ||
        ca.open(context_) != CA_SUCCESS) {
        Close();
        return false;
    }
    return true;
}

bool CanberraSound::Play() {
    if (context_ == nullptr) return false;
    return Library().play(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                          "Piece landed", nullptr) == CA_SUCCESS;
}

void CanberraSound::Close() {
    if (context_ != nullptr) Library().destroy(context_);
    context_ = nullptr;
}
