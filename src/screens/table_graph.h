// The table graph: the lines the camber and roll-centre tables hand over (one per selected row
// against the column values), with the racer's options (colour printing, which side the offset
// counts toward, a marker at each table value, standard or custom titles), laid out as a Picture.
#pragma once

#include <string>

#include "core/config_file.h"
#include "core/picture.h"
#include "suspension/rc_table.h"

namespace ovw {

inline constexpr int kTableGraphTitleLength = 50;
inline constexpr int kTableGraphLegendLength = 15;

struct TableGraphOptions {
  bool printColour = true;
  // false: offsets counted toward the car's left, as on the front suspension screen; true:
  // toward the car's right.
  bool offsetToRight = false;
  bool markers = false;  // lasts for the program run
  bool customTitles = false;
  std::string title;     // at most 50 characters
  std::string newName;   // replaces "(new" in the legend; at most 15 characters
  std::string baseName;  // replaces "(base"
};

// The options the configuration file keeps (colour printing 5, side 8, custom texts 9, titles 48).
void TableGraphOptionsFromConfig(const ConfigFile& config, TableGraphOptions& options);
void TableGraphOptionsToConfig(const TableGraphOptions& options, ConfigFile& config);

// The title and legend texts as drawn with the options.
std::string TableGraphTitle(const RcGraph& graph, const TableGraphOptions& options);
std::string TableGraphLegend(const RcGraphLine& line, const TableGraphOptions& options);

// Lays the graph out for width x height units (y upward); colourLines false draws black lines
// with dash patterns on white (black-and-white printing).
void LayOutTableGraph(const RcGraph& graph, const TableGraphOptions& options, double width, double height,
                      bool colourLines, Picture& picture);

}  // namespace ovw
