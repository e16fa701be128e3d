#pragma once
// The grocery lists' page at "/groceries".
namespace pantrel::frame {
class FeatureRegistry;
}

namespace pantrel::planning {

void registerGroceriesFeature(frame::FeatureRegistry& features);

} // namespace pantrel::planning
