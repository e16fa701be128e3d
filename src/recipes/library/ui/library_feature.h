#pragma once
// The library's page at "/recipes", the home page: first in the navigation.
namespace pantrel::frame {
class FeatureRegistry;
}

namespace pantrel::recipes {

void registerLibraryFeature(frame::FeatureRegistry& features);

} // namespace pantrel::recipes
