// The course catalogue, read from data/catalogue.json.
#include "devserver/dev_server.h"

namespace velmora::devserver {

void DevServer::installCatalogueRoutes() {}

}  // namespace velmora::devserver
