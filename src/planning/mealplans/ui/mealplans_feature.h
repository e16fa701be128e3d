#pragma once
// The meal-plan calendar's page at "/mealplans".
namespace pantrel::frame {
class FeatureRegistry;
}

namespace pantrel::planning {

void registerMealPlansFeature(frame::FeatureRegistry& features);

} // namespace pantrel::planning
