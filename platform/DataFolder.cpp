/*
 * Defines the one shared string, empty until it is set.
 */
#include "platform/DataFolder.h"

std::string dataFolder;
