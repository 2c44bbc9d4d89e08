// The wait form of the report exports: the framework's stoppable progress
// form behind the exports' progress seam (report/ui/ZpdExportSupport.h).
#pragma once

// Makes every later export show ShowStoppableProgressForm while it
// converts; once per process, at start.
void InstallExportWaitForm();
