object ZfdForm1: TZfdForm
  Caption = 'اطلاعات عمومي يك برگه ورود'
  ClientWidth = 660
  ClientHeight = 302
  XMLData = '<ZFD/>'
end
