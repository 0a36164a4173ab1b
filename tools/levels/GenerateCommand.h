#pragma once

#include <filesystem>
#include <ostream>

namespace tools {

/// Makes the boards of every batch of the recipe into the folder, in place of the boards that an earlier run
/// of the same batches made, and says how many it made of each. Returns 0 when every
/// batch is full, 1 when one came up short and 2 for a bad recipe.
int GenerateFromRecipe(const std::filesystem::path& recipeFile, const std::filesystem::path& folder,
                       std::ostream& out);

}  // namespace tools
