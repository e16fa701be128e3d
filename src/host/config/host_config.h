#pragma once
// The host's constant configuration. Everything here is fixed when the executable is built;
// the host reads no command line, environment setting or configuration file of its own.
#include <QString>
#include <functional>
#include <optional>

namespace pantrel::host {

struct WindowConfig {
    QString label;
    QString title;
    int width = 0;
    int height = 0;
    int minWidth = 0;
    int minHeight = 0;
};

struct HostConfig {
    QString identifier; // also names the platform data folders
    QString productName;
    QString version; // what update checks compare against
    QString deepLinkScheme;
    QString updateFeedUrl;   // may carry {{current_version}}, {{target}}, {{arch}}, {{bundle_type}}
    QString updatePublicKey; // Base64 minisign public key (the key line or the whole key file)
    WindowConfig mainWindow;
};

// Builds the record from the values compiled into this executable and checks them
// (the feed must be an http(s) address, the key must decode). Throws std::runtime_error
// with the reason when a build-time value is unusable.
HostConfig buildHostConfig();

// Result of running a builder on its own thread.
struct HostConfigOutcome {
    enum class Status { Built, ThreadFailed, BuildFailed };
    Status status = Status::BuildFailed;
    std::optional<HostConfig> config;
    QString message;
};

inline constexpr std::size_t kConfigThreadStackBytes = 8 * 1024 * 1024;
inline constexpr int kConfigFailureExitCode = 101;

// Runs `builder` on a short-lived thread with an 8 MiB stack and waits for it. Never exits.
HostConfigOutcome buildOnLargeStack(const std::function<HostConfig()>& builder,
                                    std::size_t stackBytes = kConfigThreadStackBytes);

// What main() calls: builds the record on the large-stack thread; on failure writes the fatal
// message to standard error and exits with status 101.
HostConfig loadHostConfig(const std::function<HostConfig()>& builder = buildHostConfig);

} // namespace pantrel::host
