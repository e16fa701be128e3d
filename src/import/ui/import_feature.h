#pragma once
// The "/import" page, reached by links only, and the import dialogs any page can open
// (Frame.openImportDialog).
namespace pantrel::frame {
class FeatureRegistry;
}

namespace pantrel::import {

void registerImportFeature(frame::FeatureRegistry& features);

} // namespace pantrel::import
