#pragma once

#include <string>
#include <utility>
#include <vector>

using NamedSeeds = std::vector<std::pair<std::string, std::string>>;

// Pictures for picture_decoder_fuzzer: the program's own glyph, icon and one face as they are,
// and small PNG files of each kind of zlib block, all five row filters, data over several chunks
// and the chunks a reader skips. ResourcesFolder is where the program's pictures lie.
NamedSeeds PictureSeeds(const std::string& ResourcesFolder);

// zlib streams for inflate_fuzzer: stored, fixed-code and dynamic-code blocks, runs, nothing.
NamedSeeds InflateSeeds();
