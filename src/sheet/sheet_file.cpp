/*
 * Pipes a file's chunks into a SheetReader; when the read itself fails, rows may already have
 * reached the visitor.
 */
#include "sheet/sheet_file.h"

#include "platform/shared_file.h"

SheetReading readSheetFile(const std::string& path, const EntryVisitor& visit) {
  SheetReader reader(visit);
  const FileOutcome read =
      readFileChunks(path, [&reader](std::string_view chunk) { return reader.feed(chunk); });
  if (!read.done) return {SheetForm{}, false, 0, read.reason, ""};
  return reader.finish();
}
