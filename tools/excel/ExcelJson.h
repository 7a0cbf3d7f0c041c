// Converts a MyExcel workbook to and from the JSON text the quor-excel command line uses.
//
// The JSON form is {"sheets": [{"name": ..., "cells": [{"row", "column", "data", "style"}]}]},
// sheets and cells in workbook order; "style" is a style member name ("首行标题") or its number and
// may be left out (首行标题). ExcelJson is stateless; the command line owns the documents. Input
// that does not fit raises ExcelError (BadContent) naming the field.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/excel/MyExcel.h"

namespace Quor::Tools {

class ExcelJson {
  public:
    static nlohmann::json ToJson(const MyExcel& myExcel);
    static MyExcel FromJson(const nlohmann::json& document);
};

}  // namespace Quor::Tools
