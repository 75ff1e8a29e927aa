#pragma once

#include <string>
#include <vector>

namespace dusk {

class CosmeticsConfig;
class DataHandler;
struct CosmeticItem;

/// Null when no item has that id.
const CosmeticItem* FindItem(const std::vector<CosmeticItem>& items, const std::string& id);

/// Where the stored dress or hair id names no item, stores the first of its kind, if the story has one.
void RepairChosenLook(const CosmeticsConfig& catalogue, DataHandler& player);

} // namespace dusk
