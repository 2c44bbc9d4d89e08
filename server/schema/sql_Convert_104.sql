-- Version 104: indexes that find the sets holding an account or a detail
-- account, the accounts a detail account is allowed in, and the lines of a
-- detail account.
CREATE INDEX "IX__AccSetLines_AccKey" ON _AccSetLines (asl_AccKey)
GO
CREATE INDEX "IX__DetSetLines_DetKey" ON _DetSetLines (dsl_DetKey)
GO
CREATE INDEX "IX__AccDetRel_DetKey" ON _AccDetRel (adr_DetKey)
GO
CREATE INDEX "IX__Transes_Det1Key" ON _Transes (tr_Det1Key)
GO
