// Reading the pictures back through libpng's simplified API keeps this independent of how each
// kind of asset was painted and packed.
#include "Coverage.h"

#include <png.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "SheetWriter.h"

namespace art {

namespace {

constexpr unsigned kOpaqueAlpha = 250;

bool readAlpha(const std::string& path, std::vector<uint8_t>& alpha, int& width, int& height,
               std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = "cannot read " + path + ": " + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = "cannot read " + path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    alpha.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = pixels[i * 4 + 3];
    return true;
}

std::string gridOf(const std::vector<uint8_t>& alpha, int width, int height) {
    const int columns = (width + kCoverageCell - 1) / kCoverageCell;
    const int rows = (height + kCoverageCell - 1) / kCoverageCell;
    std::string grid;
    grid.reserve(static_cast<size_t>(rows) * (columns + 1));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            bool opaque = true;
            const int yEnd = std::min(height, (row + 1) * kCoverageCell);
            const int xEnd = std::min(width, (column + 1) * kCoverageCell);
            for (int y = row * kCoverageCell; y < yEnd && opaque; ++y)
                for (int x = column * kCoverageCell; x < xEnd && opaque; ++x)
                    opaque = alpha[static_cast<size_t>(y) * width + x] >= kOpaqueAlpha;
            grid += opaque ? '#' : '.';
        }
        grid += '\n';
    }
    return grid;
}

}  // namespace

bool writeCoverage(const std::string& root, std::string& error) {
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            pictures.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    std::sort(pictures.begin(), pictures.end());
    std::string table = "# The opaque parts of every made picture: per picture its size and a grid of " +
                        std::to_string(kCoverageCell) + "-pixel cells, top row first; '#' opaque, '.' not.\n";
    for (const std::string& picture : pictures) {
        std::vector<uint8_t> alpha;
        int width = 0, height = 0;
        if (!readAlpha((std::filesystem::path(root) / picture).string(), alpha, width, height, error))
            return false;
        table += "picture " + picture + " " + std::to_string(width) + " " + std::to_string(height) + " " +
                 std::to_string(kCoverageCell) + "\n" + gridOf(alpha, width, height);
    }
    return writeText((std::filesystem::path(root) / kCoverageFile).string(), table, error);
}

}  // namespace art
