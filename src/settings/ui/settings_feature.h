#pragma once
// The settings page at "/settings"; sync links ("/sync#mnemonic=...") open it too.
namespace pantrel::frame {
class FeatureRegistry;
}

namespace pantrel::settings {

void registerSettingsFeature(frame::FeatureRegistry& features);

} // namespace pantrel::settings
