// One group of the reconciliation's clearing stored together: while a
// group is held, the lists' datasets keep their posted rows in their change
// logs instead of storing each at once; Commit sends the changes of every
// list in one request, which the server stores in one transaction or not
// at all. A refusal (or any failure before Commit ends) puts every row of
// every list back as it was, and the refusal goes on to the caller.
//
//   TReconGroupApply group({transes->DynCDS.get(), lines->DynCDS.get()});
//   ... edit and post the group's rows of both lists ...
//   group.Commit();   // both stored, or neither (and raises)
#pragma once

#include <vector>

class TOrvaCDS;

class TReconGroupApply {
 public:
  // The datasets must have nothing pending; their automatic apply is held
  // until the group ends.
  explicit TReconGroupApply(std::vector<TOrvaCDS*> dataSets);
  ~TReconGroupApply();
  TReconGroupApply(const TReconGroupApply&) = delete;
  TReconGroupApply& operator=(const TReconGroupApply&) = delete;

  // Stores the changes of all the datasets together (nothing to store:
  // nothing happens); on any failure every dataset's changes are undone and
  // the error is raised.
  void Commit();

 private:
  void undo();
  std::vector<TOrvaCDS*> dataSets_;
  std::vector<bool> autoApply_;
  bool done_ = false;
};
