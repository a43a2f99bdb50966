#pragma once

#include "devserver/http_util.h"

#include <cstddef>

namespace velmora::devserver {

// The size of the large catalogue (`--large-catalogue`): enough courses to see how the catalogue
// screens cope with a real university's offer.
constexpr std::size_t kLargeCatalogueSize = 1000;

// Adds generated courses after the catalogue's own until it holds `total`, spread over the six
// categories in turn, every 40th open for pre-registration. They have no units. Generated ids
// ("gen-0014") never clash with the fixtures' ids.
void growCatalogue(Json& catalogue, std::size_t total);

}  // namespace velmora::devserver
