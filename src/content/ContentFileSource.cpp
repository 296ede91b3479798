/*
 * Turns a byte offset into FILE:LINE:COLUMN and throws the complaint as a LevelFileReader::Error.
 */
#include "content/ContentFileSource.h"

#include "content/LevelFileReader.h"

namespace OrcaWorks::TrailKnot::Content {

void ContentFileSource::Fail(std::size_t offset, const std::string& what) const {
    throw LevelFileReader::Error(fileName + ":" + positions.Where(offset) + ": " + what);
}

}  // namespace OrcaWorks::TrailKnot::Content
