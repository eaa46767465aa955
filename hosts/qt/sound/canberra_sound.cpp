// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/sound/canberra_sound.h"

#include <canberra.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>

namespace {

// The library's entry points, found once; null members where it is missing.
struct Canberra {
    int (*create)(ca_context**);
    int (*setDriver)(ca_context*, const char*);
    int (*changeDevice)(ca_context*, const char*);
    int (*changeProps)(ca_context*, ...);
    int (*open)(ca_context*);
    int (*cache)(ca_context*, ...);
    int (*play)(ca_context*, std::uint32_t, ...);
    int (*destroy)(ca_context*);

    bool Loaded() const {
        return create && setDriver && changeDevice && changeProps && open && cache && play &&
               destroy;
    }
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
        Find(handle, "ca_context_change_device", found.changeDevice);
        Find(handle, "ca_context_change_props", found.changeProps);
        Find(handle, "ca_context_open", found.open);
        Find(handle, "ca_context_cache", found.cache);
        Find(handle, "ca_context_play", found.play);
        Find(handle, "ca_context_destroy", found.destroy);
        return found;
    }();
    return library;
}

}  // namespace

CanberraSound::CanberraSound() : watch_(ServerSocketWatch::SessionSocket()) {}

CanberraSound::~CanberraSound() { Close(); }

bool CanberraSound::MayAnswer() const {
    return watch_.WorthTrying(ServerSocketWatch::Clock::now());
}

bool CanberraSound::Open() {
    Close();
    const Canberra& ca = Library();
    // Only the sound server: its absence is then a quiet failure, where
    // a fallback to the sound card would print errors and fight the server.
    int opened = ca.Loaded() ? OpenWith("pulse", nullptr) : CA_ERROR_NODRIVER;
    // Without libcanberra-pulse, which only a server's own desktop installs,
    // ALSA's pulse plugin carries the beep to the server instead: PulseAudio
    // brings the plugin, and PipeWire's server speaks its protocol too.
    // Once that failed, it is not tried again: ALSA complains at every try.
    throughAlsa_ = ca.Loaded() && opened == CA_ERROR_NODRIVER && !alsaFailed_;
    if (throughAlsa_) opened = OpenWith("alsa", "pulse");
    if (opened != CA_SUCCESS) {
        Close();
        watch_.Failed(ServerSocketWatch::Clock::now());
        return false;
    }
    watch_.Connected();
    // A sound theme without the bell leaves the cache empty; each play then
    // tries again, and fails as it would have anyway.
    ca.cache(context_, CA_PROP_EVENT_ID, "bell", nullptr);
    return true;
}

int CanberraSound::OpenWith(const char* driver, const char* device) {
    Close();
    const Canberra& ca = Library();
    int result = ca.create(&context_);
    if (result != CA_SUCCESS) {
        context_ = nullptr;
        return result;
    }
    result = ca.setDriver(context_, driver);
    if (result == CA_SUCCESS && device != nullptr) result = ca.changeDevice(context_, device);
    if (result == CA_SUCCESS) {
        result = ca.changeProps(context_, CA_PROP_APPLICATION_NAME, "Tarnib",
                                CA_PROP_APPLICATION_ID, "io.github.tarnib.Tarnib", nullptr);
    }
    // The driver loads here: a missing one answers CA_ERROR_NODRIVER.
    return result == CA_SUCCESS ? ca.open(context_) : result;
}

// "permanent" plays from the cache, and puts the sound there first where a
// restarted server lost it.
bool CanberraSound::Play() {
    if (context_ == nullptr) return false;
    const bool played =
        Library().play(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                       "Piece landed", CA_PROP_CANBERRA_CACHE_CONTROL, "permanent",
                       nullptr) == CA_SUCCESS;
    if (!played) {
        watch_.Lost();
        // The server's socket is there, but neither way reaches it.
        if (throughAlsa_) {
            alsaFailed_ = true;
            std::fputs(
                "tarnib: the landing beep cannot reach the sound server; "
                "installing libcanberra-pulse lets it\n",
                stderr);
        }
    }
    return played;
}

void CanberraSound::Close() {
    if (context_ != nullptr) Library().destroy(context_);
    context_ = nullptr;
}
