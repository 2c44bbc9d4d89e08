object ZfdForm1: TZfdForm
  Caption = 'برگه درخواست كالا'
  ClientWidth = 660
  ClientHeight = 981
  XMLData = '<ZFD/>'
end
