// What the export filters of printed output share: the names of per-subject
// files, the feedback after an export (open the file, or a message) and the
// wait form of a long conversion, each reachable by tests and by the
// screen framework through a replaceable handler.
#pragma once

#include <QSet>
#include <QString>
#include <functional>
#include <memory>

// A subject's name as a report's OnGetHTMLFileName gave it, made safe for a
// file name: each of " * / : < > ? \ | becomes "-", control characters are
// dropped, a name of only dots becomes "-", leading dots go, and the name
// is cut to at most 200 bytes of UTF-8 (never inside a character).
QString CleanSubjectName(const QString& name);

// The files of one per-subject export, all in the folder of the chosen
// file: "<folder>/<base><subject>[-NNNNNN].<ext>", where <base> is the
// chosen file's name cut at the first occurrence of its extension and
// NNNNNN the counter in six digits, added for a name that is not
// finalized. A name this export already wrote takes "-" and the counter as
// well, so no file of the export overwrites another.
class TZpdSubjectFiles {
 public:
  explicit TZpdSubjectFiles(const QString& chosenFile);
  // The path for a subject; records it as written.
  QString PathFor(const QString& subject, bool finalized, int counter);

 private:
  QString folder_, base_, extension_;
  QSet<QString> written_;
};

// Where an export tells its user what it did. Replaceable (tests, the
// screen framework): OpenFile shows a written file with the desktop's
// default handler (no shell), Inform shows an information message.
struct TZpdExportFeedback {
  std::function<void(const QString& path)> OpenFile;
  std::function<void(const QString& text)> Inform;
};
TZpdExportFeedback& ZpdExportFeedback();

// The wait form of a conversion: a message line, a progress bar and a stop
// button. The screen framework installs the factory of its stoppable
// progress form; without one an export runs without a wait form.
class IZpdExportProgress {
 public:
  virtual ~IZpdExportProgress() = default;
  virtual void SetMessage(const QString& text) = 0;
  virtual void SetProgress(int total, int done) = 0;
  // True once the user stopped and confirmed it.
  virtual bool Cancelled() = 0;
};
using TZpdExportProgressFactory = std::function<std::unique_ptr<IZpdExportProgress>()>;
void SetZpdExportProgressFactory(TZpdExportProgressFactory factory);
std::unique_ptr<IZpdExportProgress> CreateZpdExportProgress();

// Registers the system's export filters in the engine's filter library,
// HTML first, then PDF, once per process (the print preview offers them in
// that order).
void RegisterZpdExportFilters();

