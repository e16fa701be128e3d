#pragma once
// Every feature of the application registers its pages here; the frame reads them.
namespace pantrel::frame {
class FeatureRegistry;
}

namespace pantrel::app {

void registerFeatures(frame::FeatureRegistry& features);

} // namespace pantrel::app
