// Saving and printing a graph drawn as a Picture: the lap graph and the table graph lay
// themselves out for the size they are given, and these routines put that layout on a PDF page,
// a PNG or a printed page.
#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/picture.h"
#include "platform/ports.h"

namespace ovw {

// Lays the graph out for a drawing area of this width and height.
using GraphLayOut = std::function<void(double width, double height, Picture& picture)>;

// "Save Graph As": asks where to write the graph, offering the given path; a name that ends in
// neither ".png" nor ".pdf" gets ".png". Nothing when the racer cancelled.
std::optional<QString> ChooseGraphFile(FileDialogs& dialogs, const std::string& offered);

// Writes the graph to path: a landscape US Letter PDF when the name ends in ".pdf" (any case),
// else a PNG of pngSize. False when the file could not be written.
bool SaveGraphFile(const QString& path, QSize pngSize, const QString& pdfTitle, const GraphLayOut& layOut);

// The one-page document that prints the graph: laid out on a US Letter page in points in the
// given orientation and rendered at 200 dpi.
PrintDocument GraphPrintDocument(bool landscape, const GraphLayOut& layOut);

}  // namespace ovw
