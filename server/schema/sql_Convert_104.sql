-- Version 104: indexes that find the sets holding an account or a detail
-- account, the accounts a detail account is allowed in, and the lines of a
-- detail account in any of its five places.
CREATE INDEX "IX__AccSetLines_Acc" ON _AccSetLines (asl_AccKey)
GO
CREATE INDEX "IX__DetSetLines_Det" ON _DetSetLines (dsl_DetKey)
GO
CREATE INDEX "IX__AccDetRel_DetKey" ON _AccDetRel (adr_DetKey)
GO
CREATE INDEX "IX__Transes_Det1Key" ON _Transes (tr_Det1Key)
GO
CREATE INDEX "IX__Transes_Det2Key" ON _Transes (tr_Det2Key)
GO
CREATE INDEX "IX__Transes_Det3Key" ON _Transes (tr_Det3Key)
GO
CREATE INDEX "IX__Transes_Det4Key" ON _Transes (tr_Det4Key)
GO
CREATE INDEX "IX__Transes_Det5Key" ON _Transes (tr_Det5Key)
GO
-- An account's lines and their vouchers counted from the index alone.
CREATE INDEX "IX__Transes_AccArt" ON _Transes (tr_AccKey, tr_ArtKey)
GO
-- The bank statements and the saved discrepancy statements of an account
-- or a detail account.
CREATE INDEX "IX__ExtBatches_Acc" ON _ExtBatches (eb_AccKey)
GO
CREATE INDEX "IX__ExtBatches_Det" ON _ExtBatches (eb_DetKey)
GO
CREATE INDEX "IX__Recons_Acc" ON _Recons (rc_AccKey)
GO
CREATE INDEX "IX__Recons_Det" ON _Recons (rc_DetKey)
