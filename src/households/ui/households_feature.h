#pragma once
// Invite links ("/join#invite=...") open the settings page, whose Household section offers to
// join with the link.
namespace pantrel::frame {
class FeatureRegistry;
}

namespace pantrel::households {

void registerHouseholdsFeature(frame::FeatureRegistry& features);

} // namespace pantrel::households
