/*
 * Defines the one lock object that the whole program shares.
 */
#include "foundation/base/OrvoCriticalSection.h"

TORvoCriticalSection OrvoLock;
