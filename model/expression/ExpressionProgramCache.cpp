/*
 * Empties the cache by resetting each place, which destroys its program.
 */
#include "model/expression/ExpressionProgramCache.h"

void ExpressionProgramCache::Clear()
{
    for (Place& place : m_places) {
        place = {};
    }
}
