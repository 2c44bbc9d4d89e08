object ZfdForm1: TZfdForm
  Caption = 'برگه درخواست كالا'
  ClientWidth = 660
  ClientHeight = 1089
  XMLData = '<ZFD/>'
end
