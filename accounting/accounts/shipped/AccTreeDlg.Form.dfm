object ZfdForm1: TZfdForm
  Caption = 'حساب'
  ClientWidth = 560
  ClientHeight = 460
  XMLData = '<ZFD/>'
end
