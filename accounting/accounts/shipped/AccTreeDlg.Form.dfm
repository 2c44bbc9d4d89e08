object ZfdForm1: TZfdForm
  Caption = 'حساب'
  ClientWidth = 560
  ClientHeight = 500
  XMLData = '<ZFD/>'
end
