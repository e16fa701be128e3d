#pragma once
// The menus' page at "/menus".
namespace pantrel::frame {
class FeatureRegistry;
}

namespace pantrel::planning {

void registerMenusFeature(frame::FeatureRegistry& features);

} // namespace pantrel::planning
