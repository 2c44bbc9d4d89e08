// The description search with a grid of its lines, as a stored form would
// give it: the tests of its removals, keys and prints mark rows there.
#pragma once

#include "accounting/ledgers/ui/TransSrch.h"
#include "controls/ZfdDBGrid.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"

class TGridSrchFrame : public TTransSrchCDSFrame {
 public:
  TGridSrchFrame() : TTransSrchCDSFrame(TransSrchDD_DM->dd_TransList, TransSrchKind) {}
  TZfdDBGrid* Grid = nullptr;
  void AttachGrid() {
    auto* src = Create<TDataSource>(this);
    src->SetDataSet(DynCDS.get());
    Grid = Create<TZfdDBGrid>(this);
    Grid->SetDataSetDef(MainDSD);
    Grid->SetDataSource(src);
    Grid->SetOptions(Grid->Options() | (1u << dgMultiSelect));
    Grid->SetParent(this);
  }
  TZfdDBGrid* GetMstGrid() override { return Grid; }
};
