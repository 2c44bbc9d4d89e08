object ZfdForm1: TZfdForm
  Caption = 'برگه خروج كالا'
  ClientWidth = 660
  ClientHeight = 302
  XMLData = '<ZFD/>'
end
