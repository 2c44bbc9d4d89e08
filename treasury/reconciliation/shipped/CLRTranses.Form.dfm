object ZfdForm1: TZfdForm
  Caption = 'رخدادهای کاربرگ تسویه'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
