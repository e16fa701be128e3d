#pragma once
// The magazines' page at "/magazines".
namespace pantrel::frame {
class FeatureRegistry;
}

namespace pantrel::planning {

void registerMagazinesFeature(frame::FeatureRegistry& features);

} // namespace pantrel::planning
