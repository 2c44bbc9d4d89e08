object ZfdForm1: TZfdForm
  Caption = 'درخت كالاها و خدمات'
  ClientWidth = 660
  ClientHeight = 522
  XMLData = '<ZFD/>'
end
