// TTreeAccess: the group nodes of a code tree (accounts, detail accounts,
// goods, organisation units) read from one query in code order, each linked
// to its parent by level, and the node at a given level above a key.
// TBaseAccDetTreeAccess adds the reference codes and government code of the
// account and detail-account trees.
#pragma once

#include "platform/rtl/StringList.h"

#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

class TDataSet;

class TTreeAccessInf : public TObject {
 public:
  int Key = 0;
  QString Code;
  QString Name;
  QString OtherName;
  int Level = 0;    // 1 for the top level
  int Parent = -1;  // index into the node list; -1 for none
};

class TBaseAccDetTreeAccessInf : public TTreeAccessInf {
 public:
  int RC1 = 0, RC2 = 0, RC3 = 0, RC4 = 0;
  QString GovCode;
  int RC(int index) const;  // 1..4; ERangeError otherwise
};

class TTreeAccess : public TObject {
 public:
  TTreeAccess() = default;
  TTreeAccess(const TTreeAccess&) = delete;
  TTreeAccess& operator=(const TTreeAccess&) = delete;
  ~TTreeAccess() override;

  // The dataset that runs the query (the application's request dataset).
  virtual TDataSet* GetDataSet() = 0;
  // Sets the query text: key, code, name, other name and level first, only
  // group nodes, in code order, so that a parent precedes its children.
  virtual void PrepareQuery() = 0;
  virtual TTreeAccessInf* CreateInf();
  // Columns by position: key, code, name, other name, level.
  virtual void ReadFields(TTreeAccessInf* inf, TDataSet* dataSet);
  // Reads the whole tree, replacing what was read before. A level more than
  // one below the row before raises "Sys Error: Corrupt tree in
  // TTreeAccess.ReadInf!" (the nodes before it stay); the dataset is closed
  // again in every case.
  virtual void ReadInf();
  // The node of `level` on the path from the key's node to the top, or
  // null. An unknown key raises.
  virtual TTreeAccessInf* GetData(int key, int level);

  int Count() const { return int(infs_.size()); }
  TTreeAccessInf* Items(int index) const { return infs_.at(size_t(index)).get(); }

 protected:
  // The node of a key; raises `missing` when there is none.
  TTreeAccessInf* findKey(int key, const char* missing) const;

 private:
  std::vector<std::unique_ptr<TTreeAccessInf>> infs_;
  std::unordered_map<int, int> index_;
};

class TBaseAccDetTreeAccess : public TTreeAccess {
 public:
  TTreeAccessInf* CreateInf() override;
  // Also RC1..RC4 and the government code, columns 6 to 10.
  void ReadFields(TTreeAccessInf* inf, TDataSet* dataSet) override;
  // From the key's node upwards, the first node not below `level` whose
  // reference code `codeIndex` (1..4) is not 0 gives it; else 0.
  int GetRCode(int key, int level, int codeIndex);
};
