object ZfdForm1: TZfdForm
  Caption = 'برگه خروج كالا'
  ClientWidth = 660
  ClientHeight = 414
  XMLData = '<ZFD/>'
end
