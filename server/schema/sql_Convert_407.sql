-- Version 407: cost documents and contracts, sales debtor accounts and payroll voucher patterns (their tables come with their modules).
-- Event kinds whose events also act on the salaries of the months after
-- their date.
ALTER TABLE _WTransKinds ADD COLUMN trk_IsContract {BOOL} NOT NULL DEFAULT 0
