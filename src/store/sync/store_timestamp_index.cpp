#include "store/sync/store_timestamp_index.h"
